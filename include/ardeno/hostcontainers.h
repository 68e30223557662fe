// The containers a host hands to the binding manager by pointer: a point of two doubles,
// arrays of points and of doubles, and an array of double arrays. The manager reads and
// writes them only by index, insertion and removal; the host owns them (and, for an array of
// arrays, every inner array, including the ones the manager adds to make a bound element exist).
#pragma once

#include <ardeno/export.h>

#include <ardeno/platform/collections.h>

class ARDENO_API CDPoint {
public:
    CDPoint() = default;
    CDPoint(double xValue, double yValue) : x(xValue), y(yValue) {}

    friend bool operator==(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CDPoint& a, const CDPoint& b) { return !(a == b); }

    double x = 0.0;
    double y = 0.0;
};

class ARDENO_API CDPointArray : public CArray<CDPoint, const CDPoint&> {};

class ARDENO_API CDoubleArray : public CArray<double, double> {};

/// An array of double arrays; the elements are pointers the host owns.
using CDoubleArrayArray = CTypedPtrArray<CObArray, CDoubleArray*>;
