// Runs the game's remote services on loopback and writes DIR/config.json, which points the game at them.
//
//   node main.js --dir DIR [--quiet] [SERVICE...]      (with no service named, all of them)
//
// Prints one line of JSON when it is ready. It then answers each line {"call": "partner.expireSessions", "args": []}
// on standard input with {"result": ...} or {"error": ...}, and ends when its input does.
// What the services receive is printed to standard error.
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const { parseArgs } = require('node:util');
const { makeCertificates } = require('./support/certificates');
const { Journal } = require('./support/journal');
const { Site } = require('./support/site');

const SERVICES = ['gamedata', 'partner', 'cloud', 'chain', 'wallet'];

function say(message) {
  process.stdout.write(`${JSON.stringify(message)}\n`);
}

async function serveControls(controls) {
  for await (const line of readline.createInterface({ input: process.stdin })) {
    try {
      const { call, args = [] } = JSON.parse(line);
      const [service, name] = call.split('.');
      say({ result: (await controls[service][name](...args)) ?? null });
    } catch (error) {
      say({ error: `${line}: ${error.message}` });
    }
  }
}

async function main() {
  console.log = console.error; // Standard output carries answers only.
  const { values, positionals } = parseArgs({
    options: { dir: { type: 'string' }, quiet: { type: 'boolean' } },
    allowPositionals: true,
  });
  const dir = path.resolve(values.dir);
  fs.mkdirSync(dir, { recursive: true });

  const certificates = makeCertificates(dir);
  const journal = new Journal(values.quiet);
  const site = await Site.open(certificates);
  const config = { caFile: certificates.caFile };
  const controls = { site: site.controls(), journal: { read: (name) => journal.read(name) } };
  for (const name of positionals.length ? positionals : SERVICES) {
    const service = await require(`./services/${name}`)({ site, journal, dir, certificates });
    Object.assign(config, service.config);
    controls[name] = service.controls;
  }

  fs.writeFileSync(path.join(dir, 'config.json'), JSON.stringify(config, null, 2));
  say({ config, host: site.host, untrustedHost: site.untrustedHost });
  await serveControls(controls);
  process.exit(0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
