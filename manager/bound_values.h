// Reading the host variable behind a registry entry, shared by building and exchanging.
#pragma once

#include <ardeno/gridctrlmng.h>

#include <climits>
#include <cmath>

namespace ardeno::detail {

// A double cut toward zero into a long; values beyond the range stop at its ends and NaN is 0,
// so text a user typed never makes the conversion undefined.
inline long TruncToLong(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(LONG_MAX)) return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN)) return LONG_MIN;
    return static_cast<long>(value);
}

inline double* ArrayOfArraysElement(const structGridCell& e)
{
    if (!e.m_pArrayArray || e.m_nIndexOuter < 0 || e.m_nIndexOuter >= e.m_pArrayArray->GetSize()) return nullptr;
    CDoubleArray* inner = e.m_pArrayArray->GetAt(e.m_nIndexOuter);
    if (!inner || e.m_nIndex < 0 || e.m_nIndex >= inner->GetSize()) return nullptr;
    return &inner->ElementAt(e.m_nIndex);
}

inline double* DoubleArrayElement(const structGridCell& e)
{
    if (!e.m_pDoubleArray || e.m_nIndex < 0 || e.m_nIndex >= e.m_pDoubleArray->GetSize()) return nullptr;
    return &e.m_pDoubleArray->ElementAt(e.m_nIndex);
}

// The element of the double array, or else of the array of arrays, that the entry binds; null
// when neither is bound or the indexes lie outside the arrays.
inline double* BoundElement(const structGridCell& e)
{
    return e.m_pDoubleArray ? DoubleArrayElement(e) : ArrayOfArraysElement(e);
}

// The bound coordinate of a point array: x when m_bPointX is set, else y.
inline double* PointArrayCoordinate(const structGridCell& e)
{
    if (!e.m_pPointArray || e.m_nIndex < 0 || e.m_nIndex >= e.m_pPointArray->GetSize()) return nullptr;
    CDPoint& point = e.m_pPointArray->ElementAt(e.m_nIndex);
    return e.m_bPointX ? &point.x : &point.y;
}

} // namespace ardeno::detail
