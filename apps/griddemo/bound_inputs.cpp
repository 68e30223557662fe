/*
 * Ties the fields of DesignInputs to cells of a binding grid and formats the same fields as one
 * line of text. BindInputs registers titles, variables and units row by row, then lets
 * UpdateData(0) carry the variables into the cells. The grid works on the addresses it is given,
 * so the inputs must live as long as the grid uses them.
 */
#include "bound_inputs.h"

#include <cstdio>

namespace griddemo {

namespace {

enum Column : long { kTitle = 0, kValue = 1, kUnit = 2 };

// A read-only title or unit text in the registry.
void Label(CGridCtrlMng& grid, long row, long col, const char* text)
{
    grid.AddCell(row, col, CString(text), DT_LEFT | DT_VCENTER | DT_SINGLELINE, 1);
}

} // namespace

void BindInputs(CGridCtrlMng& grid, DesignInputs& inputs)
{
    const CStringArray none;
    const UINT number = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    grid.InitGrid();
    Label(grid, 0, kTitle, "Design input");
    Label(grid, 0, kValue, "Value");
    Label(grid, 0, kUnit, "Unit");

    Label(grid, 1, kTitle, "Member");
    grid.AddCell(1, kValue, &inputs.member, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, "", 0, none, nullptr);

    Label(grid, 2, kTitle, "Span (1 to 20 m)");
    grid.AddCell(2, kValue, &inputs.spanMm, number, 0, "", 0, none, nullptr, 2, 0);
    // This call and the limits below name no cell: they act on the one added last, so they must
    // come before the unit label, which is a new cell.
    grid.SetCellUnit("mm", "m");
    // Limits are in the variable's own unit: 1000 to 20000 mm is the 1 to 20 m of the title.
    grid.SetLastCellMinMaxLimit(1000, 20000);
    Label(grid, 2, kUnit, "m");

    Label(grid, 3, kTitle, "Line load (0 to 500)");
    grid.AddCell(3, kValue, &inputs.loadKnPerM, number, 0, "", 0, none, nullptr, 1, 0);
    grid.SetLastCellMinMaxLimit(0, 500);
    Label(grid, 3, kUnit, "kN/m");

    Label(grid, 4, kTitle, "Bars (2 to 12)");
    grid.AddCell(4, kValue, &inputs.bars, number, 0, 0, "", 0, none, nullptr);
    grid.SetLastCellMinMaxLimit(2, 12);
    Label(grid, 4, kUnit, "pieces");

    Label(grid, 5, kTitle, "Bar size");
    grid.AddCell(5, kValue, &inputs.barDiameter, number, 0, "", 1, none, nullptr, 0, 0);
    Label(grid, 5, kUnit, "name");

    Label(grid, 6, kTitle, "Yield stress");
    grid.AddCell(6, kValue, &inputs.stressKgf, number, 0, "", 0, none, nullptr, -1, 0);
    // The variable stays in kgf/cm²; its default of 2400 is about 235 N/mm².
    grid.SetCellUnit(CString("kgf/cm\xC2\xB2"), CString("N/mm\xC2\xB2"));
    Label(grid, 6, kUnit, "N/mm\xC2\xB2");

    Label(grid, 7, kTitle, "Check deflection");
    grid.AddCell(7, kValue, &inputs.checkDeflection, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, "", 4, none, nullptr);

    grid.SetCellSize(24, 150);
    grid.UpdateData(0);
}

std::string DescribeInputs(const DesignInputs& inputs)
{
    char line[256];
    // Values appear in the variables' units, so the default span reads 6000 mm, not 6 m. A long
    // member name cuts the line at 255 characters.
    std::snprintf(line, sizeof line, "host variables: member %s, span %.0f mm, load %.1f kN/m, %ld bars D%.0f, fy %.0f kgf/cm2, deflection %s",
                  static_cast<const char*>(inputs.member), inputs.spanMm, inputs.loadKnPerM, inputs.bars, inputs.barDiameter,
                  inputs.stressKgf, inputs.checkDeflection ? "checked" : "not checked");
    return line;
}

} // namespace griddemo
