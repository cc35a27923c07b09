// The one translation unit that compiles stb_truetype's implementation.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma clang diagnostic pop
