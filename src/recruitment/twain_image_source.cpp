#include "recruitment/twain_image_source.h"

#if defined(Q_OS_WIN)
#endif
