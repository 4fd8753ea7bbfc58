// The reference Socket.IO server, and a few web pages. Prints its port, then what the tests ask it to.
// Usage: server.js [PING_MILLISECONDS [KEY CERTIFICATE]]
const fs = require("fs");
const { Server } = require("socket.io");
const [ping, key, cert] = process.argv.slice(2);

function page(request, response) {
    if (request.url === "/hang") return console.log("hanging");
    if (request.url === "/moved") return response.writeHead(302, { Location: "/cache-control" }).end();
    if (request.url === "/to-file") return response.writeHead(302, { Location: "file:///etc/passwd" }).end();
    if (request.url === "/cache-control") return response.end(request.headers["cache-control"] ?? "none");
    if (request.url === "/huge") return response.end(Buffer.alloc(5 << 20));
    response.writeHead(404).end();
}

const web = key
    ? require("https").createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }, page)
    : require("http").createServer(page);

new Server(web, { pingInterval: Number(ping ?? 25000) }).on("connection", (socket) => {
    let pongs = 0;
    socket.conn.on("heartbeat", () => socket.emit("pongs", ++pongs));
    socket.on("echo", (value, acknowledge) => acknowledge(value));
    socket.on("whence", (_, acknowledge) => acknowledge(socket.handshake.address));
    socket.on("header", (name, acknowledge) => acknowledge(socket.handshake.headers[name] ?? null));
    socket.on("reverse", (value, bytes, acknowledge) => acknowledge({ value, bytes: bytes.reverse() }));
    socket.on("push", (value) => socket.emit("pushed", value));
    socket.on("print", (value) => console.log(value));
    socket.on("kick", () => socket.disconnect());
    socket.on("disconnect", () => console.log("gone"));
});
web.listen(0, "127.0.0.1", () => console.log(web.address().port));
