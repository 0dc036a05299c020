#include "shell/features.h"

#include "shell/menu_princ.h"

namespace rh {

Features::Features(TMenuPrinc& window, AppContext& ctx) : window_(window), ctx_(ctx)
{
}

Features::~Features() = default;

}  // namespace rh
