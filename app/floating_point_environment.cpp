#include "app/floating_point_environment.h"

#include <cfenv>

void ResetFloatingPointEnvironment()
{
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}
