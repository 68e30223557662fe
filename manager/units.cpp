// Unit conversion between the unit a host stores a value in and the unit a grid shows.
#include <ardeno/units.h>

#include <ardeno/platform/codepage.h>
#include <ardeno/translate.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Op { Multiply, Divide };

// One rule: from -> to is value (op) constant * g^gPower; to -> from is the inverse operation.
struct RuleSpec {
    const char* fromUtf8;
    const char* toUtf8;
    Op op;
    double constant;
    int gPower;
};

// Each rule serves both directions and rules are not chained, so a pair needs a line of its own.
// The powers of g also stand for powers of ten between unit prefixes: with g = 10, 1 kgf/cm² gives
// 1 * 10 * 10 = 100 kN/m². These rules therefore presume a g of 10.
constexpr RuleSpec kRuleSpecs[] = {
    // Force units: g relates kilogram-force and newton.
    {"kgf.m", "N.m", Op::Multiply, 1, 1},
    {"tonf.m", "kN.m", Op::Multiply, 1, 1},
    {"kgf/cm²", "N/mm²", Op::Divide, 1, 1},
    {"kgf/cm²", "kN/m²", Op::Multiply, 1, 2},
    {"kgf/cm²", "MPa", Op::Divide, 1, 1},
    {"kgf/cm³", "kN/m³", Op::Multiply, 1, 4},
    {"kgf/m", "N/m", Op::Multiply, 1, 1},
    {"kgf/m²", "N/m²", Op::Multiply, 1, 1},
    {"kgf/m³", "kN/m³", Op::Divide, 1, 2},
    {"tonf/m³", "kN/m³", Op::Multiply, 1, 1},
    {"tonf/m²", "kN/m²", Op::Multiply, 1, 1},
    {"tonf/m", "kN/m", Op::Multiply, 1, 1},
    {"tonf", "kN", Op::Multiply, 1, 1},
    {"kgf", "N", Op::Multiply, 1, 1},
    {"cm", "mm", Op::Multiply, 10, 0},
    {"cm²", "mm²", Op::Multiply, 1e2, 0},
    {"cm³", "mm³", Op::Multiply, 1e3, 0},
    {"cm⁴", "mm⁴", Op::Multiply, 1e4, 0},
    // Lengths, areas and the metric prefixes.
    {"mm", "m", Op::Divide, 1e3, 0},
    {"mm²", "m²", Op::Divide, 1e6, 0},
    {"mm³", "m³", Op::Divide, 1e9, 0},
    {"mm⁴", "m⁴", Op::Divide, 1e12, 0},
    {"N", "kN", Op::Divide, 1e3, 0},
    {"N/mm", "kN/m", Op::Multiply, 1, 0},
    {"N/mm²", "kN/m²", Op::Multiply, 1e3, 0},
    {"N/mm³", "kN/m³", Op::Multiply, 1e6, 0},
    {"N.mm", "kN.m", Op::Divide, 1e6, 0},
    {"mm", "cm", Op::Divide, 10, 0},
    {"mm²", "cm²", Op::Divide, 1e2, 0},
    {"mm³", "cm³", Op::Divide, 1e3, 0},
    {"mm⁴", "cm⁴", Op::Divide, 1e4, 0},
    {"kgf", "tonf", Op::Divide, 1e3, 0},
    {"kgf/mm", "tonf/m", Op::Multiply, 1, 0},
    {"kgf/mm", "kgf/m", Op::Multiply, 1e3, 0},
    {"kgf/mm²", "tonf/m²", Op::Multiply, 1e3, 0},
    {"kgf/mm²", "kgf/m²", Op::Multiply, 1e6, 0},
    {"kgf/mm²", "kgf/cm²", Op::Multiply, 1e2, 0},
    {"kgf/mm³", "tonf/m³", Op::Multiply, 1e6, 0},
    {"kgf/mm³", "kgf/m³", Op::Multiply, 1e9, 0},
};

struct Rule {
    std::string from;
    std::string to;
    // Points into the constant table, so it stays valid however often the list is rebuilt.
    const RuleSpec* definition;
};

// The unit names in the active code page, made once per code page and thread.
const std::vector<Rule>& Rules()
{
    thread_local UINT codePage = 0;
    thread_local std::vector<Rule> rules;
    // The bytes of a name such as "cm²" depend on the code page, so a change of page would stop
    // the names from matching. The test for an empty list covers a thread's first call.
    if (codePage != ardeno::GetAnsiCodePage() || rules.empty()) {
        rules.clear();
        for (const RuleSpec& definition : kRuleSpecs)
            rules.push_back({ardeno::CodePage::FromUtf8(definition.fromUtf8), ardeno::CodePage::FromUtf8(definition.toUtf8), &definition});
        codePage = ardeno::GetAnsiCodePage();
    }
    return rules;
}

// Lets "kN / m" match "kN/m"; only spaces are dropped, not tabs.
std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        if (ch != ' ') out += ch;
    return out;
}

double Apply(double value, const RuleSpec& definition, double g, bool reverse)
{
    double factor = definition.constant;
    for (int i = 0; i < definition.gPower; ++i) factor *= g;
    // The direction flips the operation: 3 tonf with g = 10 gives 30 kN, and 30 kN in reverse is
    // divided back to 3 tonf.
    const bool multiply = (definition.op == Op::Multiply) != reverse;
    return multiply ? value * factor : value / factor;
}

} // namespace

double Convert(double value, CString from, CString to, double g)
{
    const std::string source = WithoutBlanks(from.View());
    const std::string target = WithoutBlanks(to.View());
    // Equal names return here, before the table is searched, even if no rule knows them.
    if (source == target) return value;

    for (const Rule& rule : Rules()) {
        if (rule.from == source && rule.to == target) return Apply(value, *rule.definition, g, false);
        if (rule.from == target && rule.to == source) return Apply(value, *rule.definition, g, true);
    }

    // The degree's name is whatever the catalogue calls it; look it up only when it can matter.
    if (source == "rad" || target == "rad") {
        const std::string degree = WithoutBlanks(ardeno::Tr("도").View());
        if (source == degree && target == "rad") return value * ardeno::kRadiansPerDegree;
        if (source == "rad" && target == degree) return value / ardeno::kRadiansPerDegree;
    }
    // A pair without a rule comes back unchanged, and the caller gets no sign of it.
    return value;
}

// Adds half a unit of the last kept decimal and cuts down: 2.26 to one decimal becomes 2.31, then
// 23.1, 23 and 2.3. Halves go up for negative values as well, so -2.5 to no decimals gives -2.
double RoundHalfUp(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor((value + 5.0 * std::pow(10.0, -1 - decimals)) * scale) / scale;
}

// Shows one decimal only when there is one: 13.0 gives "13" and 12.7 gives "12.7". Zero gives an
// empty text.
CString FormatBarSize(double value)
{
    if (value == 0.0) return CString();
    // Rounds the absolute value so that -12.75 and 12.75 get the same digits; the sign is put back
    // at the end.
    const double a = RoundHalfUp(std::fabs(value), 1);
    const double b = RoundHalfUp(a, 0);
    CString text;
    if (a == b)
        text.Format("%.0f", a);
    else
        text.Format("%.1f", a);
    if (value < 0) text.Insert(0, '-');
    return text;
}
