#pragma once

#include <string>

class CCommessa;

// The job file's bytes: UTF-8 XML, two spaces of indentation per level.
std::string JobFileBytes(const CCommessa& job);
