import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./shell/App";
import { installPageSetup, startOnlineService } from "./pagesetup";
import "./kit/fonts.css";
import "./kit/tokens.css";
import "./kit/base.css";
import "./kit/theme.css";

document.documentElement.classList.add("host-desktop");
installPageSetup();
startOnlineService();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
