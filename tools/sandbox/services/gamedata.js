// The game-data service. It serves DIR/gamedata.json, read anew at each request, or an empty document.
const fs = require('node:fs');
const path = require('node:path');

module.exports = ({ site, journal, dir }) => {
  const file = path.join(dir, 'gamedata.json');
  site.route('/Prod/gamedata', ({ url }) => {
    journal.note('gamedata', url);
    return { body: fs.existsSync(file) ? fs.readFileSync(file) : '{}' };
  });
  return { config: { gameDataHost: site.host }, controls: {} };
};
