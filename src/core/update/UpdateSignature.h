#pragma once

#include <wx/string.h>

#include <array>
#include <string>
#include <vector>

class wxConfigBase;

// Ed25519 signatures of what the update server publishes: every signed file
// has its detached signature (64 raw bytes) beside it as NAME.sig.

constexpr std::size_t UPDATE_PUBLIC_KEY_SIZE = 32;
constexpr std::size_t UPDATE_SECRET_KEY_SIZE = 64;
constexpr std::size_t UPDATE_SIGNATURE_SIZE = 64;

using UpdatePublicKey = std::array<unsigned char, UPDATE_PUBLIC_KEY_SIZE>;
using UpdateKeys = std::vector<UpdatePublicKey>;

extern const wxString SIGNATURE_SUFFIX; // ".sig"

// The publisher's keys the program trusts: the build's own and those of
// "/Settings/UpdateKeys" (either may be empty).
UpdateKeys TrustedUpdateKeys(wxConfigBase* config);

// Base64 public keys separated by commas; blanks around them and empty
// entries are ignored. An entry that is not a base64 32-byte key still
// counts, as a key nothing verifies with: a mistyped key refuses every
// update rather than letting unsigned ones in.
UpdateKeys ParseUpdateKeys(const wxString& list);

// What an update brings to prove it comes from the publisher, gathered while
// the update is checked; empty signatures were not published.
struct UpdateProof {
    UpdateKeys keys;
    std::string versionFile; // the archive version file as received
    std::string versionSignature;
    std::string archiveSignature;
};

enum class ProofVerdict {
    Verified, // both signatures verify with one trusted key
    Unsigned, // no key is trusted: accepted as before, without proof
    Refused,  // a key is trusted and a signature is missing or wrong
};

// The version file alone, for the check that reads it.
ProofVerdict VerifyVersionFile(const UpdateProof& proof);
// The version file and the archive's bytes.
ProofVerdict VerifyArchive(const UpdateProof& proof, const std::string& archive);
// The same for the archive at path; a file that cannot be read is refused
// when a key is trusted.
ProofVerdict VerifyArchiveFile(const UpdateProof& proof, const wxString& path);

// Key pair and signing, for the publisher's tool. False when libsodium
// cannot start.
bool MakeUpdateKeyPair(std::string& publicKey, std::string& secretKey);
// secretKey: the 64 bytes MakeUpdateKeyPair gave; empty on a wrong key.
std::string SignUpdateBytes(const std::string& bytes, const std::string& secretKey);

std::string EncodeBase64(const std::string& bytes);
