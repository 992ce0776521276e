#pragma once

// The picture matching the window type and opening side.
enum class WindowPicture { SingleLeft, DoubleLeft, SingleRight, DoubleRight };
