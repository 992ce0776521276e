#include "resources/WindowPictures.h"

#include "resources/AntaDestra.xpm"
#include "resources/AntaSinistra.xpm"
#include "resources/DoppiaAntaDestra.xpm"
#include "resources/DoppiaAntaSinistra.xpm"

const char* const* AntaDestraPicture() { return AntaDestra_xpm; }
const char* const* AntaSinistraPicture() { return AntaSinistra_xpm; }
const char* const* DoppiaAntaDestraPicture() { return DoppiaAntaDestra_xpm; }
const char* const* DoppiaAntaSinistraPicture() { return DoppiaAntaSinistra_xpm; }
