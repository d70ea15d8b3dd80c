#pragma once

#include <vector>

struct TClassInfo;

// The controls any layout can create by class name.
const std::vector<const TClassInfo *> &StandardClasses();
