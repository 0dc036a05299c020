#pragma once
#include <QByteArray>

namespace rh {

class Database;

// The candidate photo (CANIMAGE): the bytes of a JPEG file under the
// candidate number with zeros to 8 digits.
class CandidatePhotoStore {
public:
    explicit CandidatePhotoStore(Database& db) : db_(db) {}

    // The stored JPEG bytes; empty when there is no row or no image.
    QByteArray read(int numero);
    // Replaces the row of the candidate: empty bytes store a null image.
    void write(int numero, const QByteArray& jpeg);

private:
    Database& db_;
};

}  // namespace rh
