#pragma once

// Qt's graphics code (filling an image is enough) leaves the upper halves of the AVX registers in
// use when it returns. Until they are cleared, on Intel processors every SSE instruction of code
// built for plain x86-64, as this program is, waits on them: a listing of 100,000 certificates in
// the window's thread took about 1.6 times as long. Long loops over an archive clear them first.
namespace VectorState {

// Marks the upper halves unused on a processor with AVX; nothing elsewhere.
void clearUpperHalves();

} // namespace VectorState
