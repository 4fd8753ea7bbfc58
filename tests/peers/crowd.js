// Holds many connections to a server, each from a loopback address of a crowd, and a lobby on some of them, until its
// input closes. Prints "holding" once all are in. Usage: crowd.js URL CONNECTIONS LOBBIES
const { io } = require("socket.io-client");
const [url, connections, lobbies] = process.argv.slice(2).map((value, i) => (i === 0 ? value : Number(value)));

const profile = { name: "Crowd", characterId: "Char_1", coins: 0, appVersion: "1.0.0" };
// Within each address's shares: those with lobbies 8 to an address of 127.10.0.0/16, the others 64 to one of 127.20.0.0/16.
const addressOf = (i) => {
    const [first, n] = i < lobbies ? [10, Math.floor(i / 8)] : [20, Math.floor((i - lobbies) / 64)];
    return `127.${first}.${Math.floor(n / 250)}.${(n % 250) + 1}`;
};

function connect(address) {
    const socket = io(url, { transports: ["websocket"], reconnection: false, forceNew: true, localAddress: address });
    return new Promise((resolve, reject) => {
        socket.once("connect", () => resolve(socket));
        socket.once("connect_error", reject);
    });
}

async function main() {
    const sockets = [];
    for (let i = 0; i < connections; i += 100) {
        const batch = Array.from({ length: Math.min(100, connections - i) }, (_, j) => connect(addressOf(i + j)));
        sockets.push(...(await Promise.all(batch)));
    }
    await Promise.all(
        sockets.slice(0, lobbies).map(async (socket) => {
            const { err } = await socket.emitWithAck("room:req", { cmd: 101, data: { profile, config: {} } });
            if (err !== 0) throw new Error(`CreateRoom answered ${err}`);
        }),
    );
    console.log("holding");
    process.stdin.resume();
    process.stdin.on("end", () => process.exit());
}

main().catch((error) => {
    console.log(error.message);
    process.exit(1);
});
