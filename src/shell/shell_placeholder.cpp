namespace rh {}
