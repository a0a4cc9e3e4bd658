import { describe, expect, it } from "vitest";
import { isTrustedDownloadUrl, type DownloadTrust } from "./trustedDownload";

const SERVICE: DownloadTrust = { serviceDomain: "service.com", installerUrl: "https://cdn.files.net/quillmere/latest.tar.gz" };

describe("isTrustedDownloadUrl", () => {
  it.each([
    ["the service's own domain", "https://service.com/download", true],
    ["a sub-domain of it", "https://get.service.com/quillmere-1.12.0.tar.gz", true],
    ["a deeper sub-domain", "https://a.b.service.com/x", true],
    ["the domain in capitals, as URLs read it", "https://SERVICE.com/download", true],
    ["a port on the domain", "https://service.com:8443/download", true],
    ["the installer's own host", "https://cdn.files.net/other/path", true],
    ["a look-alike suffix", "https://evilservice.com/download", false],
    ["the domain as a label of another", "https://service.com.evil.com/download", false],
    ["plain http on the domain", "http://service.com/download", false],
    ["userinfo that names the domain", "https://service.com@evil.com/download", false],
    ["userinfo with a password", "https://service.com:pw@evil.com/", false],
    ["a sub-domain of the installer's host", "https://x.cdn.files.net/", false],
    ["another scheme", "ftp://service.com/x", false],
    ["a script address", "javascript:alert(1)", false],
    ["text that does not parse", "not a url", false],
    ["an empty text", "", false],
  ])("%s: %s → %s", (_what, url, trusted) => {
    expect(isTrustedDownloadUrl(url, SERVICE)).toBe(trusted);
  });

  it.each([[null], [undefined], [42], [{ href: "https://service.com/" }]])("is false for %j, which is not a text", (value) => {
    expect(isTrustedDownloadUrl(value, SERVICE)).toBe(false);
  });

  it("trusts nothing by an empty domain or an installer address that does not parse", () => {
    const none: DownloadTrust = { serviceDomain: "", installerUrl: "not a url" };
    expect(isTrustedDownloadUrl("https://service.com/", none)).toBe(false);
    expect(isTrustedDownloadUrl("https://anything.org/", none)).toBe(false);
  });
});
