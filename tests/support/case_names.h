#pragma once

#include <cctype>
#include <string>

namespace testing_support {

// Turns a case's `name` into a test name gtest accepts ("half way" -> "half_way").
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& caseInfo) const {
    std::string n = caseInfo.param.name;
    for (char& ch : n)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
  }
};

}  // namespace testing_support
