/*
 * Reads tagged text into a tree of elements and writes such a tree back as text. Parse scans once:
 * text collects until the next "<" and is then given to the current element, while opening tags
 * move the current element down and closing tags move it up. GetXml walks the tree with its own
 * stack and writes values exactly as stored, so escaping has to happen when a value is added. Each
 * element owns its children through raw pointers. The root object is created with the document and
 * reused by Parse, so a pointer to it stays valid, whereas pointers to other elements do not
 * survive a new Parse.
 */
#include "persistence/xml_document.h"

#include <ardeno/platform/codepage.h>

#include <string>
#include <utility>

IMPLEMENT_DYNAMIC(CXmlElement, CObject)

namespace {

bool IsNameDelimiter(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Splits a tag's inner text into its first word and the rest (both trimmed).
void SplitTag(const std::string& inner, CString& name, CString& attributes)
{
    size_t first = 0;
    while (first < inner.size() && IsNameDelimiter(inner[first])) ++first;
    size_t end = first;
    while (end < inner.size() && !IsNameDelimiter(inner[end])) ++end;
    name = CString(std::string_view(inner).substr(first, end - first));
    // For a tag of one word end equals the size, and substr then returns an empty string, so the
    // attributes end up empty.
    attributes = CString(std::string_view(inner).substr(end));
    attributes.Trim();
}

void AppendIndent(std::string& out, size_t depth)
{
    out.append(depth < static_cast<size_t>(CXmlDocument::kMaxIndent) ? depth
                                                                      : static_cast<size_t>(CXmlDocument::kMaxIndent),
               ' ');
}

} // namespace

// ---- CXmlElement ------------------------------------------------------------------------------

CXmlElement::~CXmlElement() { DeleteChildren(); }

CXmlElement* CXmlElement::GetChild(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_children.size()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// The child must come from new and belong to no other element, because this element will delete
// it.
CXmlElement* CXmlElement::AppendChild(CXmlElement* child)
{
    child->m_pParent = this;
    m_children.push_back(child);
    return child;
}

void CXmlElement::DeleteChildren()
{
    // Detach every grandchild before deleting its parent, so no destructor ever recurses.
    std::vector<CXmlElement*> pending = std::move(m_children);
    m_children.clear();
    // A position left over from an earlier search would make FindNextChild skip children added
    // later.
    m_nFindPos = 0;
    while (!pending.empty()) {
        CXmlElement* element = pending.back();
        pending.pop_back();
        for (CXmlElement* child : element->m_children) pending.push_back(child);
        element->m_children.clear();
        delete element;
    }
}

// ---- CXmlDocument -----------------------------------------------------------------------------

CXmlDocument::CXmlDocument() : m_pRoot(new CXmlElement), m_pCurrent(m_pRoot) {}

CXmlDocument::~CXmlDocument() { delete m_pRoot; }

CString CXmlDocument::Escape(const char* value)
{
    CString text(value);
    // The ampersand must go first; otherwise the "&" of a fresh "&lt" would be escaped again to
    // "&amp;lt". "a<b" becomes "a&ltb".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt");
    text.Replace(">", "&gt");
    return text;
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parent, const char* name, const char* value,
                                      const char* attributes)
{
    auto* element = new CXmlElement;
    element->m_strName = name;
    element->m_strName.Trim();
    // The escaped form is what gets stored, so GetValue returns "a&amp;b" for an element added
    // with "a&b".
    if (value) element->m_strValue = Escape(value);
    if (attributes) element->m_strAttributes = attributes;
    return (parent ? parent : m_pRoot)->AppendChild(element);
}

// One search per parent at a time: a second FindChild on the same parent replaces the name and the
// position of the first.
CXmlElement* CXmlDocument::FindChild(CXmlElement* parent, const char* name)
{
    if (!parent) return nullptr;
    parent->m_strFindName = name;
    parent->m_nFindPos = 0;
    return FindNextChild(parent);
}

CXmlElement* CXmlDocument::FindNextChild(CXmlElement* parent)
{
    if (!parent) return nullptr;
    while (parent->m_nFindPos < parent->m_children.size()) {
        // The position moves on before the comparison, so the next call starts behind the match
        // instead of returning it again.
        CXmlElement* child = parent->m_children[parent->m_nFindPos++];
        if (child->m_strName.CompareNoCase(parent->m_strFindName) == 0) return child;
    }
    return nullptr;
}

BOOL CXmlDocument::Parse(const CString& text)
{
    m_strSource = text;
    m_pRoot->DeleteChildren();
    m_pRoot->m_strName.Empty();
    m_pRoot->m_strAttributes.Empty();
    m_pRoot->m_strValue.Empty();
    // The element that was current may just have been deleted with the root's children.
    m_pCurrent = m_pRoot;

    const std::string& src = text.Str();
    std::string value; // text since the previous tag
    std::string tag;   // the tag being read, from "<"
    bool inTag = false;
    bool rootSeen = false;

    for (size_t i = 0; i < src.size();) {
        if (ardeno::CodePage::IsLeadByte(static_cast<unsigned char>(src[i]))) {
            const size_t length = ardeno::CodePage::CharLength(src.data() + i, src.size() - i);
            // A double-byte character is never part of the markup.
            value.append(src, i, length);
            i += length;
            continue;
        }
        const char ch = src[i++];
        if (ch == '<') {
            // Each run of text replaces the current element's value, so the last run before its
            // closing tag counts. In "<a>x<b>y</b>z</a>" a first gets "x" and ends with "z".
            if (!inTag) {
                CString collected(value);
                m_pCurrent->m_strValue = collected.Trim();
                value.clear();
            }
            // A "<" inside an unfinished tag starts the tag anew and drops what had been collected
            // of it.
            tag.assign(1, '<');
            inTag = true;
            continue;
        }
        // A ">" outside a tag is ordinary text and joins the value.
        if (ch != '>' || !inTag) {
            (inTag ? tag : value) += ch;
            continue;
        }

        tag += '>';
        inTag = false;
        if (tag.size() > 2 && (tag[1] == '!' || tag[1] == '?')) continue;
        // The size test keeps tag[1] from being the final ">" of an empty "<>".
        const bool closing = tag.size() > 2 && tag[1] == '/';
        const bool selfClosing = !closing && tag.size() > 2 && tag[tag.size() - 2] == '/';
        const size_t innerBegin = closing ? 2 : 1;
        // The bounds cut off the markup: "<br/>" has 5 characters, so 1 to 3 leaves "br", and
        // "</a>" with 2 to 3 leaves "a". "<>" and "</>" leave nothing.
        const size_t innerEnd = tag.size() - (selfClosing ? 2 : 1);
        const std::string inner = innerEnd > innerBegin ? tag.substr(innerBegin, innerEnd - innerBegin) : std::string();

        if (!closing) {
            CString name, attributes;
            SplitTag(inner, name, attributes);
            if (!rootSeen) {
                rootSeen = true;
                m_pRoot->m_strName = name;
                m_pRoot->m_strAttributes = attributes;
            } else {
                name.Replace("\r\n", "");
                attributes.Replace("\r\n", "");
                auto* element = new CXmlElement;
                element->m_strName = name;
                element->m_strAttributes = attributes;
                m_pCurrent = m_pCurrent->AppendChild(element);
            }
        }
        // A self-closing element was made current just above, so it is left again at once. The
        // name in a closing tag is not compared; it ends whichever element is open.
        if ((closing || selfClosing) && m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
    }
    m_pCurrent = m_pRoot;
    return TRUE;
}

CString CXmlDocument::GetXml() const
{
    std::string out = "<?xml version=\"1.0\"?>\r\n";

    // One open element and the index of the child to write next, which is where the walk resumes
    // after a subtree is done.
    struct Frame {
        const CXmlElement* element;
        size_t nextChild;
    };
    std::vector<Frame> stack;

    auto open = [&](const CXmlElement* element, size_t depth) {
        AppendIndent(out, depth);
        out += '<';
        out += element->m_strName.Str();
        if (!element->m_strAttributes.IsEmpty()) {
            out += ' ';
            out += element->m_strAttributes.Str();
        }
        out += '>';
        // A value keeps the closing tag on the same line, as in "<Key>5</Key>"; without one the
        // line ends here and the closing tag gets a line and indent of its own.
        if (element->m_strValue.IsEmpty())
            out += "\r\n";
        else
            out += element->m_strValue.Str();
        stack.push_back({element, 0});
    };

    open(m_pRoot, 0);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.nextChild < frame.element->m_children.size()) {
            const CXmlElement* child = frame.element->m_children[frame.nextChild++];
            // The stack size before the push is the child's depth, 1 for a child of the root. The
            // push may move the stack's storage, so frame must not be used after this call.
            open(child, stack.size());
            continue;
        }
        // Copied out because pop_back destroys the frame. The size less one is the depth the
        // element was opened with, so both tags line up.
        const CXmlElement* element = frame.element;
        const size_t depth = stack.size() - 1;
        stack.pop_back();
        if (element->m_strValue.IsEmpty() && depth >= 1) AppendIndent(out, depth);
        out += "</";
        out += element->m_strName.Str();
        out += ">\r\n";
    }
    return CString(std::move(out));
}
