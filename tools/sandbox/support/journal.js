// What each service has received, in order: printed for a person, kept for a test.
class Journal {
  #entries = {};

  constructor(quiet) {
    this.quiet = quiet;
  }

  note(name, entry, shown = entry) {
    (this.#entries[name] ??= []).push(entry);
    if (!this.quiet) console.error(`[sandbox] ${name}: ${JSON.stringify(shown)}`);
  }

  read(name) {
    return this.#entries[name] ?? [];
  }
}

module.exports = { Journal };
