// The wallet registry, the bridge, and a wallet application that opens the links the game hands to its URL opener.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const readline = require('node:readline');
const WebSocket = require('ws');
const { Bridge } = require('../support/bridge');
const { PLAYER_ADDRESS } = require('../support/player');
const { paintPortrait } = require('../support/portrait');
const { json } = require('../support/site');

function serveRegistry(site) {
  let logo;
  for (const size of ['sm', 'md', 'lg']) {
    site.route(`/registry/logo/${size}/wallet-1.jpeg`,
      () => ({ body: (logo ??= paintPortrait({ background: 0x1f2544, fur: 0xffb92e, ears: 'round' })) }));
  }
  return site.route('/registry/wallets.json', () => json({
    'wallet-0': { id: 'wallet-0', name: 'Trust' },
    'wallet-1': { id: 'wallet-1', name: 'MetaMask' },
  }));
}

// Writes a program that passes its argument to `open` through a named pipe, and gives its path.
function installUrlOpener(dir, open) {
  const pipe = path.join(dir, 'links');
  fs.rmSync(pipe, { force: true });
  execFileSync('mkfifo', ['-m', '600', pipe]);
  const input = new net.Socket({ fd: fs.openSync(pipe, 'r+'), writable: false });
  readline.createInterface({ input }).on('line', open);

  const program = path.join(dir, 'open-url');
  fs.writeFileSync(program, '#!/bin/sh\nprintf \'%s\\n\' "$1" 1<>"$(dirname "$0")/links"\n', { mode: 0o755 });
  return program;
}

class Wallet {
  // `answer` is "approve", "refuse" or "ignore".
  behaviour = { answer: 'approve', chainId: 137, account: PLAYER_ADDRESS };

  constructor(journal, ca) {
    this.journal = journal;
    globalThis.WebSocket = class extends WebSocket {
      constructor(url) {
        super(url, { ca });
      }
    };
    this.Client = require('@walletconnect/client').default;
  }

  open(link) {
    this.journal.note('links', link, link.split('?')[0]);
    if (!link.startsWith('wc:') || !link.includes('@')) return;
    const clientMeta = { name: 'Sandbox wallet', description: '', url: 'https://wallet.invalid', icons: [] };
    this.client = new this.Client({ uri: link, clientMeta });
    this.client.on('session_request', (_, { id, params: [request] }) => {
      this.journal.note('wallet', { event: 'request', id, ...request });
      this.answer(this.behaviour.answer);
    });
    this.client.on('disconnect', () => this.journal.note('wallet', { event: 'disconnect' }));
  }

  answer(answer) {
    const { chainId, account } = this.behaviour;
    if (answer === 'approve') this.client.approveSession({ chainId, accounts: [account] });
    if (answer === 'refuse') this.client.rejectSession({ message: 'The user refused.' });
  }
}

module.exports = ({ site, journal, dir, certificates }) => {
  const bridge = new Bridge(site.server);
  const wallet = new Wallet(journal, certificates.trusted.cert);
  return {
    config: {
      walletBridge: `https://${site.host}`,
      walletRegistry: serveRegistry(site),
      urlOpener: installUrlOpener(dir, (link) => wallet.open(link)),
      installedApps: ['io.metamask'],
    },
    controls: {
      behave: (behaviour) => void Object.assign(wallet.behaviour, behaviour),
      answer: (answer) => wallet.answer(answer),
      disconnect: () => wallet.client.killSession(),
      publish: (topic, payload) => bridge.publish(topic, payload),
      broadcast: (text) => bridge.broadcast(text),
      dropConnections: () => bridge.dropConnections(),
    },
  };
};
