// Compiles nothing of its own: the target exists to build a precompiled
// header set (cmake/build_speed.cmake).
