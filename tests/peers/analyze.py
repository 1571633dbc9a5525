"""Exchanges Analyze pairs with nibabel, in both directions. Takes the path of par_analyze."""
import os
import subprocess
import sys
import tempfile

import nibabel
import numpy

SPACINGS = (0.5, 0.75, 1.5)
# nibabel's axes are column, row, slice and volume.
VOXELS = numpy.arange(1, 121).reshape((5, 4, 3, 2), order="F")
PAIRS = {
    "sht": VOXELS.astype("<i2"),
    "flt": VOXELS.astype("<f4"),
    "gry": VOXELS[:, ::-1].astype("u1"),  # A gray file has the last row first.
}

library = os.path.abspath(sys.argv[1])
with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    for name, voxels in PAIRS.items():
        image = nibabel.AnalyzeImage(voxels, numpy.diag([*SPACINGS, 1]))
        image.header["regular"] = b"r"
        image.to_filename(f"peer-{name}.hdr")
    subprocess.run([library, "read"], check=True)

    subprocess.run([library, "write"], check=True)
    for name, voxels in PAIRS.items():
        image = nibabel.load(f"own-{name}.hdr")
        assert image.get_data_dtype() == voxels.dtype, name
        assert image.header.get_zooms()[:3] == SPACINGS, name
        assert numpy.array_equal(image.get_fdata(), voxels), name
print("nibabel and the library agree on 16-bit, float and gray pairs")
