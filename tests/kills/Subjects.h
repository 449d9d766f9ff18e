#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "tests/peers/Device.h"

namespace test {

/// About how many bytes each subject writes to a file: many blocks, so that a write can be cut anywhere.
inline constexpr size_t kContentSize = 200'000;

/// Something that is saved again and again. Each generation of it differs from the one before from start to end.
class Subject {
public:
    virtual ~Subject() = default;

    /// Sets up what the save needs from outside, while the disk still has room.
    virtual void prepare(int /*generation*/) {}
    /// Whether the code under test reports success.
    virtual bool save(int generation) = 0;
    /// The generation that a new start finds. Anything that is not whole fails the test.
    virtual int stored() = 0;

protected:
    DeviceFiles m_device;
};

struct SubjectKind {
    const char* name;
    std::unique_ptr<Subject> (*make)();

    friend void PrintTo(const SubjectKind& kind, std::ostream* out) { *out << kind.name; }
};

std::vector<SubjectKind> subjectKinds();

}  // namespace test
