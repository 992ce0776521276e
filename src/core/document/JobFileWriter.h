#pragma once

#include <cstddef>
#include <string>

class CCommessa;
class CSerramento;

// The job file's bytes: UTF-8 XML, two spaces of indentation per level.
std::string JobFileBytes(const CCommessa& job);

// The same file in parts that may be written at different times: the head
// (declaration, header fields and the window count), then for window i its
// start tag, its body and its end tag, then the tail. A window's body does
// not depend on its place in the job. Each call appends to out.
void AppendJobFileHead(std::string& out, const CCommessa& job);
void AppendWindowStart(std::string& out, std::size_t index);
void AppendWindowBody(std::string& out, const CSerramento& window);
void AppendWindowEnd(std::string& out, std::size_t index);
void AppendJobFileTail(std::string& out);

// About the bytes a window takes in the file, for reserving room.
std::size_t EstimatedWindowBytes(const CSerramento& window);
