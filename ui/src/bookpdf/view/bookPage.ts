// The script of "print/book.html", the page the window "book-pdf" opens on.
import { hostBookPdfTakeHtml } from "../../bridge";
import { runBookPage } from "../model/runBookPage";

const line = document.getElementById("qm-book-line");

void runBookPage({
  // Opened outside the application there is no message handler at all.
  inApp: typeof window.webkit?.messageHandlers?.ipc?.postMessage === "function",
  takeHtml: hostBookPdfTakeHtml,
  showLine: (text) => {
    if (line) line.textContent = text;
  },
  replaceDocument: (html) => {
    document.open();
    document.write(html);
    document.close();
  },
});
