#pragma once

// Makes the C library's character set UTF-8 (only LC_CTYPE; numbers keep the
// C rules). Without it a machine without generated locales runs in plain
// ASCII, and file names or texts with accents or Cyrillic letters would be
// lost in the toolkit's conversions. Call first thing in main().
void UseUtf8CharacterSet();
