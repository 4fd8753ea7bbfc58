// A WebSocket server that misbehaves. Prints its port.
// Usage: hostile-server.js mute | silent | chatty | refuse | obey
// chatty never pings, but sends an event every 50 ms for three times its heartbeat, then falls silent.
const { WebSocketServer } = require("ws");
const mode = process.argv[2];

const attacks = {
    garbage: (socket) => socket.send("hello"),
    deep: (socket) => socket.send(`42["x",${"[".repeat(1e5)}${"]".repeat(1e5)}]`),
    huge: (socket) => socket.send(`42["x","${"a".repeat(2 << 20)}"]`),
    utf8: (socket) => socket.send(Buffer.from([0x34, 0x32, 0xff]), { binary: false }),
    binary: (socket) => socket.send(Buffer.from([1])),
    reopen: (socket) => socket.send("0{}"),
    harmless: (socket) => ["6", "4399[1]", '42/other,["x"]', '42["alive"]'].forEach((text) => socket.send(text)),
};

const server = new WebSocketServer({ host: "127.0.0.1", port: 0 }, () => console.log(server.address().port));
server.on("connection", (socket) => {
    socket.on("error", () => {});
    if (mode === "mute") return console.log("connected");
    const wait = { silent: 50, chatty: 150 }[mode] ?? 60000;
    socket.send(`0{"sid":"s","pingInterval":${wait},"pingTimeout":${wait}}`);
    socket.on("message", (data) => {
        const text = data.toString();
        if (text === "40") socket.send(mode === "refuse" ? '44{"message":"no"}' : '40{"sid":"t"}');
        if (text === "40" && mode === "chatty") {
            for (let i = 0; i < 20; ++i) setTimeout(() => socket.send('42["alive"]'), 50 * (i + 1));
        }
        else if (text.startsWith("42")) attacks[JSON.parse(text.slice(2))[0]](socket);
    });
});
