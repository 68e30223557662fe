// The grid's small XML document model: elements with a name, the raw attribute text, a value
// and children, a writer with a fixed layout and a tag scanner. It is not a general XML
// processor: entities and character references are never expanded, declarations and comments
// are skipped, and values given in code are escaped with "&amp;", "&lt" and "&gt" (the last two
// without a semicolon, as files written by earlier versions have them).
//
// Depth is never a problem: parsing, writing and destroying walk the tree without recursion.
#pragma once

#include <ardeno/platform/cstring.h>
#include <ardeno/platform/object.h>

#include <cstddef>
#include <vector>

class CXmlElement : public CObject {
    DECLARE_DYNAMIC(CXmlElement)

public:
    CXmlElement() = default;
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;
    // Deletes the whole subtree, iteratively.
    ~CXmlElement() override;

    const CString& GetName() const { return m_strName; }
    const CString& GetAttributes() const { return m_strAttributes; }
    const CString& GetValue() const { return m_strValue; }
    void SetName(const CString& name) { m_strName = name; }
    void SetAttributes(const CString& attributes) { m_strAttributes = attributes; }
    void SetValue(const CString& value) { m_strValue = value; }

    CXmlElement* GetParent() const { return m_pParent; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CXmlElement* GetChild(int index) const;

    // Takes ownership of child and appends it.
    CXmlElement* AppendChild(CXmlElement* child);
    // Deletes every child (and their subtrees).
    void DeleteChildren();

private:
    friend class CXmlDocument;

    CString m_strName;
    CString m_strAttributes;
    CString m_strValue;
    std::vector<CXmlElement*> m_children;
    CXmlElement* m_pParent = nullptr;
    // Sibling search state of FindChild / FindNextChild: the next child index to look at and
    // the name looked for.
    size_t m_nFindPos = 0;
    CString m_strFindName;
};

class CXmlDocument {
public:
    // Deeper elements are written with this many blanks: the layout puts one blank per level
    // before every tag, which would make the text grow with the square of the depth.
    static constexpr int kMaxIndent = 32;

    CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;
    virtual ~CXmlDocument();

    CXmlElement* GetRootElement() const { return m_pRoot; }

    // Appends a new element to parent (the root when parent is null) and returns it. The name is
    // trimmed, a value is escaped, the attributes are kept as they are.
    CXmlElement* AddElement(CXmlElement* parent, const char* name, const char* value = nullptr,
                            const char* attributes = nullptr);

    // The first child of parent whose name equals name without regard to case, or null. The
    // parent remembers the name and where the search stopped, for FindNextChild.
    CXmlElement* FindChild(CXmlElement* parent, const char* name);
    // The next child with the remembered name after the last match, or null.
    CXmlElement* FindNextChild(CXmlElement* parent);

    // Replaces the document's content with the elements of text. The first opening tag of the
    // text becomes the root, whatever its name; every later opening tag is a child. Any text is
    // accepted: unbalanced closing tags stop at the root, unclosed tags are dropped.
    BOOL Parse(const CString& text);

    // The document's text: the declaration line, then the root and its subtree.
    CString GetXml() const;

    // "&" -> "&amp;", "<" -> "&lt", ">" -> "&gt".
    static CString Escape(const char* value);

protected:
    CString m_strSource;
    CXmlElement* m_pRoot;
    CXmlElement* m_pCurrent;
};
