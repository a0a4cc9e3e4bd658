"""Edits a Word document the way an editor would, through LibreOffice.

Usage: editDocx.py SOURCE TARGET "Given Surname" EDITS_JSON

Starts a headless LibreOffice with a private profile, sets the user's name
(the author of tracked changes), switches change tracking on,
makes each edit of the JSON list in turn, and stores the result as Word
2007-365 at TARGET. An edit is one of:
  {"after": TEXT, "insert": WORDS}   WORDS inserted right after the first TEXT
  {"delete": TEXT}                   the first TEXT deleted
"""

import json

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    source, target, author, edits = sys.argv[1:5]
    given, _, surname = author.partition(" ")
    profile = tempfile.mkdtemp(prefix="qm-lo-")
    port = free_port()
    office = subprocess.Popen(
        [
            "soffice",
            "--headless",
            "--invisible",
            "--norestore",
            "--nologo",
            "--nodefault",
            f"-env:UserInstallation={uno.systemPathToFileUrl(profile)}",
            f"--accept=socket,host=127.0.0.1,port={port};urp;",
        ],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        ctx = None
        for _ in range(240):
            try:
                ctx = resolver.resolve(f"uno:socket,host=127.0.0.1,port={port};urp;StarOffice.ComponentContext")
                break
            except Exception:
                time.sleep(0.25)
        if ctx is None:
            raise SystemExit("LibreOffice did not start")
        smgr = ctx.ServiceManager

        config = smgr.createInstanceWithContext("com.sun.star.configuration.ConfigurationProvider", ctx)
        user = config.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationUpdateAccess", (prop("nodepath", "/org.openoffice.UserProfile/Data"),)
        )
        user.setPropertyValue("givenname", given)
        user.setPropertyValue("sn", surname)
        user.commitChanges()

        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(source)), "_blank", 0, (prop("Hidden", True),))
        def find(text):
            search = doc.createSearchDescriptor()
            search.SearchString = text
            found = doc.findFirst(search)
            if found is None:
                raise SystemExit(f"{text!r} is not in the document")
            return found

        listed = json.loads(edits)
        doc.setPropertyValue("RecordChanges", True)
        for edit in listed:
            if "insert" in edit:
                found = find(edit["after"])
                found.getText().insertString(found.getEnd(), edit["insert"], False)
            else:
                found = find(edit["delete"])
                found.setString("")
        doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(target)), (prop("FilterName", "MS Word 2007 XML"),))
        doc.close(True)
        try:
            desktop.terminate()
        except Exception:
            pass  # The bridge drops as the office quits.
        office.wait(timeout=30)
    finally:
        if office.poll() is None:
            office.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
