// The partner back end: users, sessions that can expire, and balances that grow with completed levels.
const { randomUUID } = require('node:crypto');
const thrift = require('thrift');
const Service = require('../generated/Service');
const wire = require('../generated/partner_types');
const { forward, listen } = require('../support/site');

const API_KEY = 'sandbox';
const FIRST_BALANCE = 10;
const TOKENS_PER_LEVEL = 2.5;
const REWARD_WINDOW_SECONDS = 45 * 60;

// A wire record as JSON: absent fields are left out, and 64-bit integers become exact text.
function plain(value) {
  if (value?.buffer) return value.buffer.readBigInt64BE(value.offset).toString();
  if (typeof value !== 'object') return value;
  return Object.fromEntries(Object.entries(value).filter(([, v]) => v !== null).map(([k, v]) => [k, plain(v)]));
}

function refuse(code, msg) {
  throw new wire.ServiceError({ code: wire.ErrorCode[code], msg });
}

class BackEnd {
  users = new Map();
  sessions = new Set();
  replayIds = new Set();
  balances = new Map();
  windows = new Map();
  secrets = [];
  clockOffset = 0;

  constructor(journal) {
    this.journal = journal;
  }

  login(request) {
    this.journal.note('login', plain(request), plain(request.properties ?? {}));
    if (request.apiKey !== API_KEY) refuse('InvalidSDKAPIKey', 'unknown application');
    const known = this.users.get(request.authToken);
    const user = known ?? this.createUser();
    const sessionID = this.newSecret();
    this.sessions.add(sessionID);
    return new wire.LoginResponse({ ...user, sessionID, newUser: !known, serverTime: Date.now() + this.clockOffset });
  }

  trackEvents(sessionID, events) {
    this.requireSession(sessionID);
    for (const event of events.map(plain)) {
      if (this.replayIds.has(event.replay_id)) continue;
      this.replayIds.add(event.replay_id);
      this.journal.note('events', event, { [event.name]: event.data });
      if (event.name === 'Level_Completed') this.reward(event.data.selected_nft_id);
    }
    return true;
  }

  getTokenBalance(sessionID, walletAddr, nftID) {
    this.requireSession(sessionID);
    this.journal.note('balance', { walletAddr, nftID });
    return new wire.TokenBalance({ ct: wire.ContractType.QEX, nftID, tokens: String(this.balanceOf(nftID)) });
  }

  getRewardingWindow(sessionID, nftID) {
    this.requireSession(sessionID);
    this.journal.note('window', { nftID });
    return new wire.RewardingWindow({ nftID, secs: this.windows.get(nftID) ?? REWARD_WINDOW_SECONDS });
  }

  requireSession(sessionID) {
    if (!this.sessions.has(sessionID)) refuse('InvalidSession', 'the session has expired');
  }

  createUser() {
    const user = { zpUserID: `user-${this.users.size + 1}`, authToken: this.newSecret(), deviceToken: this.newSecret() };
    this.users.set(user.authToken, user);
    return user;
  }

  newSecret() {
    this.secrets.push(randomUUID());
    return this.secrets.at(-1);
  }

  balanceOf(nftID) {
    return this.balances.get(nftID) ?? FIRST_BALANCE;
  }

  reward(nftID) {
    if (nftID) this.balances.set(nftID, Number(this.balanceOf(nftID)) + TOKENS_PER_LEVEL);
  }
}

module.exports = async ({ site, journal }) => {
  const backEnd = new BackEnd(journal);
  const rpc = { transport: thrift.TBufferedTransport, protocol: thrift.TBinaryProtocol, processor: Service, handler: backEnd };
  const host = await listen(thrift.createWebServer({ services: { '/rpc': rpc } }));
  site.route('/rpc', (request) => forward(`http://${host}/rpc`, request));
  return {
    config: { partnerHost: site.host, partnerApiKey: API_KEY },
    controls: {
      expireSessions: () => backEnd.sessions.clear(),
      setBalance: (nftID, tokens) => void backEnd.balances.set(nftID, tokens),
      setWindow: (nftID, seconds) => void backEnd.windows.set(nftID, seconds),
      setClockOffset: (milliseconds) => void (backEnd.clockOffset = milliseconds),
      // Every token and session id handed out so far.
      secrets: () => backEnd.secrets,
    },
  };
};
