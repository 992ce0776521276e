/*
 * Checks an update's detached signatures against the trusted keys, and makes keys, signatures and
 * base64 text for the publishing side. Key lists from the build and the settings are parsed into
 * one vector, which travels inside UpdateProof; the public checks all end in Verify. An empty
 * vector means unsigned updates pass, so a bad entry must never shrink the list.
 */
#include "update/UpdateSignature.h"

#include <wx/config.h>
#include <wx/tokenzr.h>

#include <sodium.h>

#include "app/PosixFile.h"
#include "app/SettingsStore.h"

#ifndef CORVANE_UPDATE_KEYS
#define CORVANE_UPDATE_KEYS ""
#endif

const wxString SIGNATURE_SUFFIX = ".sig";

namespace {

// sodium_init may be called repeatedly: it gives 1 when already initialised and a negative value
// only on failure.
bool SodiumReady() { return sodium_init() >= 0; }

bool Decodes(const std::string& text, UpdatePublicKey& key)
{
    size_t length = 0;
    // Text that decodes to more than 32 bytes, or has trailing characters, fails in the call; a
    // shorter key, say 31 bytes, decodes without error and is caught by the length comparison.
    return sodium_base642bin(key.data(), key.size(), text.data(), text.size(), nullptr, &length, nullptr,
               sodium_base64_VARIANT_ORIGINAL)
        == 0
        && length == key.size();
}

bool VerifiesWith(const UpdatePublicKey& key, const std::string& signature, const std::string& bytes)
{
    static const UpdatePublicKey unusable{};
    // libsodium reads 64 signature bytes without being told the length, so the size is tested
    // first.
    return key != unusable && signature.size() == UPDATE_SIGNATURE_SIZE
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
               reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key.data())
        == 0;
}

// A null archive limits the check to the version file. With keys A and B, a version file signed by
// A and an archive signed by B are refused, since one key must verify both.
ProofVerdict Verify(const UpdateProof& proof, const std::string* archive)
{
    if (proof.keys.empty())
        return ProofVerdict::Unsigned;
    if (!SodiumReady())
        return ProofVerdict::Refused;
    // One publisher signs both: the version file names the archive it vouches for.
    for (const UpdatePublicKey& key : proof.keys)
        if (VerifiesWith(key, proof.versionSignature, proof.versionFile)
            && (!archive || VerifiesWith(key, proof.archiveSignature, *archive)))
            return ProofVerdict::Verified;
    return ProofVerdict::Refused;
}

} // namespace

UpdateKeys ParseUpdateKeys(const wxString& list)
{
    UpdateKeys keys;
    wxStringTokenizer entries(list, ",");
    while (entries.HasMoreTokens()) {
        const std::string entry = entries.GetNextToken().Trim(true).Trim(false).utf8_string();
        if (entry.empty())
            continue;
        UpdatePublicKey key{};
        // A failed decode may leave some bytes written, so the whole key is reset to the mark
        // VerifiesWith rejects.
        if (!Decodes(entry, key))
            key.fill(0);
        keys.push_back(key);
    }
    return keys;
}

UpdateKeys TrustedUpdateKeys(wxConfigBase* config)
{
    UpdateKeys keys = ParseUpdateKeys(wxString::FromUTF8(CORVANE_UPDATE_KEYS));
    if (config) {
        const UpdateKeys own = ParseUpdateKeys(SettingsStore(*config).UpdateKeys());
        keys.insert(keys.end(), own.begin(), own.end());
    }
    return keys;
}

ProofVerdict VerifyVersionFile(const UpdateProof& proof) { return Verify(proof, nullptr); }

ProofVerdict VerifyArchive(const UpdateProof& proof, const std::string& archive) { return Verify(proof, &archive); }

ProofVerdict VerifyArchiveFile(const UpdateProof& proof, const wxString& path)
{
    // Tested before the read, so without keys an unreadable archive still gives Unsigned.
    if (proof.keys.empty())
        return ProofVerdict::Unsigned;
    std::string bytes;
    int error = 0;
    if (!ReadWholeFile(std::string(path.fn_str()), bytes, error))
        return ProofVerdict::Refused;
    return VerifyArchive(proof, bytes);
}

bool MakeUpdateKeyPair(std::string& publicKey, std::string& secretKey)
{
    if (!SodiumReady())
        return false;
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    publicKey.assign(reinterpret_cast<const char*>(pk), sizeof pk);
    secretKey.assign(reinterpret_cast<const char*>(sk), sizeof sk);
    // Clears only the local copy; the caller still holds the secret in secretKey.
    sodium_memzero(sk, sizeof sk);
    return true;
}

std::string SignUpdateBytes(const std::string& bytes, const std::string& secretKey)
{
    if (!SodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return std::string();
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
        reinterpret_cast<const unsigned char*>(secretKey.data()));
    return std::string(reinterpret_cast<const char*>(signature), sizeof signature);
}

std::string EncodeBase64(const std::string& bytes)
{
    if (!SodiumReady())
        return std::string();
    // The encoded length includes the terminating zero: 64 bytes give 88 characters, so 89 are
    // reserved and 88 kept.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(&text[0], text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
        sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}
