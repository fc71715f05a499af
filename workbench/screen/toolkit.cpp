#include "workbench/screen/toolkit.h"
namespace velmor {
Toolkit::Toolkit(platform::Console& console) : console_(console) {}
}
