// TLS client context: entropy, CTR-DRBG, the SSL session and configuration, and the trusted roots.
// Certificates are verified for real: chain to the trusted roots and host name, TLS 1.2 at least.
#pragma once

#include <memory>
#include <string>

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

struct TlsContext {
  TlsContext();
  ~TlsContext();
  TlsContext(const TlsContext&) = delete;
  TlsContext& operator=(const TlsContext&) = delete;

  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context ctr_drbg;
  mbedtls_ssl_context ssl;
  mbedtls_ssl_config conf;
  mbedtls_x509_crt ca_chain;
  bool ready = false;  // false when set-up failed: every handshake is then refused
};

// A client context trusting the PEM certificates of the file `trust_bundle_path`. Never null.
std::unique_ptr<TlsContext> make_tls_context(const std::string& trust_bundle_path);
