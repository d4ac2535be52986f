#pragma once

namespace plat {

class RectTransform;

// What a recycling list asks of its owner: how many rows, and to fill a cell object for a row.
class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    virtual int GetItemCount() = 0;
    // `cell` is one of the list's reused cell objects, already placed and active.
    virtual void SetCell(RectTransform* cell, int index) = 0;
};

}  // namespace plat
