function G = nwbench_edges(file)
%NWBENCH_EDGES The Graph struct of an edge file written by gen_edges.py.
  fid = fopen(file, 'r');
  pairs = fread(fid, [2 Inf], 'uint32=>double');
  fclose(fid);
  G = nwNewNetwork(pairs', 'bench');
end
