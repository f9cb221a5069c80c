#pragma once

#include <cstddef>
#include <vector>

namespace pixeltale {

// A width x height board of per-cell values, indexed (x, y) with x from the left and y from the bottom.
template <typename T>
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int gridWidth, int gridHeight, T fill = T{})
      : width(gridWidth), height(gridHeight), cells(static_cast<std::size_t>(gridWidth) * gridHeight, fill) {}

  int Width() const { return width; }
  int Height() const { return height; }

  T At(int x, int y) const { return cells[Index(x, y)]; }
  void Set(int x, int y, T value) { cells[Index(x, y)] = value; }

  bool operator==(const CellGrid&) const = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * height + y; }

  int width = 0;
  int height = 0;
  std::vector<T> cells;
};

}  // namespace pixeltale
