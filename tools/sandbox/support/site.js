const { once } = require('node:events');
const https = require('node:https');
const { buffer } = require('node:stream/consumers');
const { setTimeout: sleep } = require('node:timers/promises');
const zlib = require('node:zlib');

const ENCODERS = { gzip: zlib.gzipSync, deflate: zlib.deflateSync };

// Listens on a free loopback port and gives "host:port".
async function listen(server) {
  await once(server.listen(0, '127.0.0.1'), 'listening');
  return `127.0.0.1:${server.address().port}`;
}

const json = (value) => ({ body: JSON.stringify(value), headers: { 'Content-Type': 'application/json' } });

// Passes a request on to a plain HTTP server and gives its answer.
async function forward(url, { body, headers }) {
  const answer = await fetch(url, { method: 'POST', body, headers: { 'Content-Type': headers['content-type'] } });
  return { status: answer.status, body: Buffer.from(await answer.arrayBuffer()) };
}

// The HTTPS front of every service. A test can replace or spoil the answers of any path.
class Site {
  #routes = new Map();
  #overrides = [];
  #requests = [];

  static async open(certificates) {
    const site = new Site();
    const handle = (request, response) => site.#handle(request, response).catch(() => response.destroy());
    site.server = https.createServer(certificates.trusted, handle);
    site.host = await listen(site.server);
    site.untrustedHost = await listen(https.createServer(certificates.untrusted, handle));
    return site;
  }

  // `answer` takes {method, url, headers, body} and gives {status, headers, body}. Returns the path's URL.
  route(path, answer) {
    this.#routes.set(path, answer);
    return `https://${this.host}${path}`;
  }

  controls() {
    return {
      // An override holds for `times` requests (default: all) to the paths that start with `prefix`. It may set
      //   status, headers, body (text), hex or zeros (a count)    in place of the real answer
      //   encoding ("gzip", "deflate"), half, delay (ms)           applied to the answer
      //   hang, drop                                               never answer; close the connection
      override: (prefix, override) => void this.#overrides.push({ prefix, times: Infinity, ...override }),
      restore: () => void (this.#overrides = []),
      requests: (prefix) => this.#requests.filter(({ url }) => url.startsWith(prefix)),
    };
  }

  async #handle(incoming, response) {
    const { method, url, headers } = incoming;
    const request = { method, url, headers, body: await buffer(incoming) };
    this.#requests.push({ method, url, headers, hex: request.body.toString('hex') });

    const override = this.#takeOverride(url);
    if (override.hang) return;
    if (override.drop) return void response.destroy();
    if (override.delay) await sleep(override.delay);
    this.#send(response, this.#replacement(override) ?? (await this.#answer(request)), override);
  }

  #takeOverride(url) {
    const override = this.#overrides.find(({ prefix, times }) => times > 0 && url.startsWith(prefix));
    if (override) override.times--;
    return override ?? {};
  }

  #replacement({ status, headers, body, hex, zeros }) {
    if (hex !== undefined) body = Buffer.from(hex, 'hex');
    if (zeros !== undefined) body = Buffer.alloc(zeros);
    return status === undefined && body === undefined ? undefined : { status, headers, body };
  }

  #answer(request) {
    return this.#routes.get(request.url.split('?')[0])?.(request) ?? { status: 404 };
  }

  #send(response, { status = 200, headers = {}, body = '' }, { half, encoding }) {
    let bytes = Buffer.from(body);
    if (half) bytes = bytes.subarray(0, bytes.length >> 1);
    if (encoding) response.setHeader('Content-Encoding', encoding);
    response.writeHead(status, headers).end(encoding ? ENCODERS[encoding](bytes) : bytes);
  }
}

module.exports = { Site, forward, json, listen };
