// Boost.JSON compiled into the tool library from its own sources, header-only, so that every build
// of the library (the desktop's, the fuzz target's, the web page's) takes the same code and needs
// no compiled Boost.
#include <boost/json/src.hpp>
