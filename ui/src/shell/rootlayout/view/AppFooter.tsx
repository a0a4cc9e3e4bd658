// The line under every page: the product and its version.

import { APP_VERSION } from "../../../bridge";
import "./banners.css";

/** The root layout's footer. */
export function AppFooter() {
  return (
    <footer className="qm-app-footer">
      Quillmere | Professional Writing and Plotting Tools.<span className="qm-app-footer-version">v{APP_VERSION}</span>
    </footer>
  );
}
