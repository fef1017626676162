#pragma once

#include <stdexcept>

namespace Report {

// A template asked for something it does not hold (an object or band name that is not there).
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Report
