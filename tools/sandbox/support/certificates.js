const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// A self-signed certificate for loopback. Its key stays in memory.
function selfSigned(name) {
  const pem = execFileSync('openssl', [
    'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '30',
    '-subj', `/CN=${name}`, '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', '-', '-out', '-',
  ], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  const split = pem.indexOf('-----BEGIN CERTIFICATE-----');
  return { key: pem.slice(0, split), cert: pem.slice(split) };
}

// One certificate that the game is told to trust, and one that nobody trusts.
function makeCertificates(dir) {
  const trusted = selfSigned('Vestiq sandbox');
  const caFile = path.join(dir, 'ca.pem');
  fs.writeFileSync(caFile, trusted.cert);
  return { trusted, untrusted: selfSigned('Stranger'), caFile };
}

module.exports = { makeCertificates };
