#pragma once
#include <string>

namespace engine {

// A linked OpenGL shader program. Compiling or linking errors throw std::runtime_error with the
// driver's log, so a broken shader is one clear message at start-up.
class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return _id; }
    // -1 when the program has no such uniform (the driver drops unused ones).
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned _id = 0;
};

} // namespace engine
