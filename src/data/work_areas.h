#pragma once
// The numbered work areas through which one form hands an open table to
// another (the filtered applicant table in area 1, the help window's 199).
// Forms otherwise hold their own table handles.
#include <functional>
#include <map>
#include <memory>

#include "table/table.h"

namespace lanshan::data {

struct WorkArea {
  std::shared_ptr<table::Table> table;
  table::Predicate filter;  // empty: no filter
};

class WorkAreas {
 public:
  void put(int number, WorkArea area) { areas_[number] = std::move(area); }
  WorkArea* get(int number) {
    auto it = areas_.find(number);
    return it == areas_.end() ? nullptr : &it->second;
  }
  void close(int number) { areas_.erase(number); }
  void closeAll() { areas_.clear(); }
  bool empty() const { return areas_.empty(); }

 private:
  std::map<int, WorkArea> areas_;
};

}  // namespace lanshan::data
