// The manager's unit and bar-name operations over the free functions.
#include <ardeno/gridctrlmng.h>

#include "manager/bar_names.h"

// Converts values between the unit an entry is stored in and the unit it shows, and keeps the list
// of bar names; an entry without both unit names passes its value through unchanged.
int CGridCtrlMng::IsApplyUnit(structGridCell* entry)
{
    return entry && !entry->m_strUnit.IsEmpty() && !entry->m_strUnitShow.IsEmpty() ? 1 : 0;
}

double CGridCtrlMng::GetValueUnitType(double value, structGridCell* entry, int toVariable)
{
    if (!IsApplyUnit(entry)) return value;
    // Stored in mm and shown in cm, an entered 5 becomes 50.
    if (toVariable) return Convert(value, entry->m_strUnitShow, entry->m_strUnit, 10.0);
    return Convert(value, entry->m_strUnit, entry->m_strUnitShow, 10.0);
}

void CGridCtrlMng::InitArrDia(double fy)
{
    m_arrDia.RemoveAll();
    for (const double diameter : ardeno::detail::kStandardBarDiameters) m_arrDia.Add(GetStringDia(diameter, fy));
    m_arrDia.Add(CString(" "));
}

CString CGridCtrlMng::GetStringDia(double diameter, double fy)
{
    return ardeno::detail::BarName(diameter, fy, m_dDefaultFy);
}

double CGridCtrlMng::GetDia(CString name)
{
    return ardeno::detail::BarDiameter(name);
}
