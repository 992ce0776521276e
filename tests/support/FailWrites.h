#pragma once

#include "document/AtomicFileWriter.h"

// Makes safe file writes fail at one step for the object's lifetime.
class FailWritesAt {
public:
    explicit FailWritesAt(AtomicWriteStep step) { FailAtomicWritesAtForTesting(step); }
    ~FailWritesAt() { FailAtomicWritesAtForTesting(AtomicWriteStep::None); }
    FailWritesAt(const FailWritesAt&) = delete;
    FailWritesAt& operator=(const FailWritesAt&) = delete;
};
