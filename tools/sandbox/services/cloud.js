// The remote flags and the general analytics sink.
const { json } = require('../support/site');

module.exports = ({ site, journal }) => {
  let flags = { zentaraActive: true };
  const remoteConfigUrl = site.route('/flags', () => {
    journal.note('flags', flags);
    return json(flags);
  });
  const analyticsUrl = site.route('/analytics', ({ body }) => {
    const event = JSON.parse(body);
    journal.note('analytics', event, event.name);
    return { status: 204 };
  });
  return { config: { remoteConfigUrl, analyticsUrl }, controls: { setFlags: (values) => void (flags = values) } };
};
