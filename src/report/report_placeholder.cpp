// The report engines live in this folder.
namespace rh::report {}
