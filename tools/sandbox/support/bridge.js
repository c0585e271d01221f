const { WebSocketServer } = require('ws');

// Relays messages between a game and a wallet. A message waits until its topic has a subscriber.
class Bridge {
  #subscribers = new Map();
  #waiting = [];

  constructor(httpsServer) {
    this.server = new WebSocketServer({ server: httpsServer });
    this.server.on('connection', (socket) => {
      socket.on('error', () => {});
      socket.on('message', (text) => this.#receive(socket, JSON.parse(text)));
    });
  }

  publish(topic, payload) {
    this.#waiting.push({ topic, type: 'pub', payload, silent: true });
    this.#deliver();
  }

  // Sends any text to every client, as a hostile bridge might.
  broadcast(text) {
    for (const socket of this.server.clients) socket.send(text);
  }

  dropConnections() {
    for (const socket of this.server.clients) socket.terminate();
  }

  #receive(socket, { topic, type, payload }) {
    if (type === 'pub') this.publish(topic, payload);
    if (type !== 'sub') return;
    this.#subscribers.set(topic, socket);
    this.#deliver();
  }

  #deliver() {
    this.#waiting = this.#waiting.filter((message) => {
      const socket = this.#subscribers.get(message.topic);
      if (!socket || socket.readyState !== socket.OPEN) return true;
      socket.send(JSON.stringify(message));
      return false;
    });
  }
}

module.exports = { Bridge };
