/*
 * Reads a whole file and decodes it with the code page codec, then encodes the text again to find
 * the first byte a save would change. Writing encodes first and only then hands the bytes to the
 * file layer, returning a stamp of the written bytes.
 */
#include "AnsiFiles.h"

#include "FileBytes.h"

namespace brennvik {

AnsiFileRead ReadAnsiFile(const QString &path, qint64 limit) {
    AnsiFileRead r;
    FileBytesRead read = ReadFileBytes(path, limit);
    if (!read.ok) {
        r.error = read.error;
        r.problem = read.problem;
        return r;
    }
    r.bytes = std::move(read.bytes);
    r.ok = true;
    const DecodeResult decoded = AnsiCodec::decode(r.bytes);
    r.text = decoded.text;
    r.readable = decoded.ok;
    if (!decoded.ok) {
        r.firstChangedByte = decoded.firstBadByte;
    } else {
        // A decodable file still counts as changed when re-encoding differs; the scan stops at the
        // first differing byte or at the shorter length, so "AB" against "ABC" gives 2.
        const QByteArray again = AnsiCodec::encode(decoded.text).bytes;
        if (again != r.bytes) {
            qsizetype i = 0;
            while (i < again.size() && i < r.bytes.size() && again[i] == r.bytes[i]) ++i;
            r.firstChangedByte = i;
        }
    }
    return r;
}

AnsiFileWrite WriteAnsiFile(const QString &path, const QString &text) {
    AnsiFileWrite w;
    const EncodeResult encoded = AnsiCodec::encode(text);
    // An unencodable character stops here, before the file is touched.
    if (!encoded.ok) {
        w.badChar = encoded.firstBadChar;
        return w;
    }
    const FileBytesWrite written = WriteFileBytes(path, encoded.bytes);
    if (!written.ok) {
        w.error = written.error;
        w.problem = written.problem;
        return w;
    }
    w.ok = true;
    w.written = StampOf(encoded.bytes);
    return w;
}

}  // namespace brennvik
