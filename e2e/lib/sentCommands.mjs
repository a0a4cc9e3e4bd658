// The commands the page sends to the shell, recorded from the page's side.

/**
 * Records the commands the page sends from now on. The handler's methods are
 * patched on its prototype: the page reaches the handler through a wrapper
 * the engine may make afresh, which would drop a patch on one wrapper.
 */
export async function recordCommands(driver) {
  await driver.executeScript(`
    if (!window.__qmSent) {
      window.__qmSent = [];
      const proto = Object.getPrototypeOf(window.webkit.messageHandlers.ipc);
      const post = proto.postMessage;
      proto.postMessage = function (message) {
        window.__qmSent.push(JSON.parse(JSON.stringify(message)));
        return post.call(this, message);
      };
    }`);
}

/** The commands sent since the last call, taken from the record. */
export const sentCommands = (driver) => driver.executeScript("return window.__qmSent.splice(0)");
